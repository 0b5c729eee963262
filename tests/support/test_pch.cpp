// Compiles the tests' precompiled header (TestPch.h) once.
