set(MODULE_DEPS engine_core engine_app engine_di core_save)
