set(TEST_DEPS core_haptics engine_runtime)
