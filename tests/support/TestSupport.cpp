// The test-support library: shared fixtures for the tests of every area.
