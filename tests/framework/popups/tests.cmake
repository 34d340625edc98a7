set(TEST_DEPS engine_runtime)
