"""The shared kit's pictures: buttons, boards, icons, site signs and odds and ends."""
