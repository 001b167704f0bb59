"""The content checks run by CTest, and the helpers they share."""
