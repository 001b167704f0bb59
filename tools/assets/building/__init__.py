"""The building level's pictures."""
