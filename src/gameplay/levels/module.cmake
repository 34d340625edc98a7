set(MODULE_DEPS core_save)
