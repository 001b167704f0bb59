"""Shared by every drawing: the palette, SVG helpers, machine parts and the skeleton packer."""
