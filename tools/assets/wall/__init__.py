"""The wall level's pictures."""
