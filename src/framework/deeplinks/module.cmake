set(MODULE_DEPS engine_core engine_di core_common)
