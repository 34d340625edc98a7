set(MODULE_DEPS engine_app engine_core engine_di core_save)
