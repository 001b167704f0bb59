"""The two mini games' pictures."""
