set(TEST_DEPS gameplay_scene sdl)
