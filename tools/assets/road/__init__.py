"""The road level's pictures and machine skeletons."""
