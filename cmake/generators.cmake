# Build-time generators of the library's resources (message records, embedded images).
# Each subsystem calls these on the data files kept beside its modules.
