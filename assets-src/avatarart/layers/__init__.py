"""One module per layer of the catalogue; each lists its parts as drawings."""
