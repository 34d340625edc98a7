set(TEST_DEPS engine_di engine_runtime)
