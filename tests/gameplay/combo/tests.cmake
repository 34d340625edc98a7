set(TEST_DEPS gameplay_scene gameplay_combo)
