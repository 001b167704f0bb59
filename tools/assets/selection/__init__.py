"""The site selection's pictures and the loading cut-scene with its builder."""
