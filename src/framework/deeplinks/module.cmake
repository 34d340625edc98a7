set(MODULE_DEPS engine_app engine_di core_common)
