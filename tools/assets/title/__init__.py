"""The title screen's pictures and its builder's skeleton."""
