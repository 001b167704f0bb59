"""The sound outputs: synthesised effects and music, spoken voices, loudness and encoding."""
