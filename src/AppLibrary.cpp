// Some libraries have no sources of their own until their layers are filled; this keeps them linkable.
