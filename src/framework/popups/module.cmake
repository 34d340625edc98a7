#The framework 's own popups: below the game' s panels, so the framework's start-up can show them.
set(MODULE_DEPS engine_app engine_core engine_di engine_scene engine_task engine_ui core_injection)
