set(MODULE_DEPS core_save gameplay_contracts)
