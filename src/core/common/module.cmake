set(MODULE_DEPS engine_core engine_net engine_os engine_task core_helpers json)
