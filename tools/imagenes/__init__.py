"""Drawing and file writers of the library's embedded images (standard library only)."""
