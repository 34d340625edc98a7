set(TEST_DEPS vorel_app sdl)
