set(MODULE_DEPS engine_di core_save)
