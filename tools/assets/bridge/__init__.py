"""The bridge level's pictures and its crane's skeleton."""
