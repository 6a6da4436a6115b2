"""Art and asset pipeline of the avatar maker's default catalogue."""
