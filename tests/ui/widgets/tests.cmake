set(TEST_DEPS engine_di)
