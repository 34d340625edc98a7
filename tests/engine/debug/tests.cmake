set(TEST_DEPS engine_debug engine_render engine_core cairo)
