# Runs the built game (vorel-merge, built with the tests); holds a data folder's lock as a running game would.
set(TEST_DEPS engine_app)
