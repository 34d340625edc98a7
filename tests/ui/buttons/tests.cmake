set(TEST_DEPS core_music core_save engine_runtime)
