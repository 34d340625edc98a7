set(MODULE_DEPS engine_app engine_core engine_prefs engine_sdk engine_task core_appservices core_common
    core_engagementcontracts core_save framework_startup)
