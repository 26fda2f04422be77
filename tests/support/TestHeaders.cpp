// The library whose precompiled Qt and QtTest headers the tests of one folder
// reuse; it has no code of its own.
