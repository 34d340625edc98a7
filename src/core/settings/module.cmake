# The settings asset of the main scene's services: one settings object per service.
set(MODULE_DEPS engine_core engine_di core_appservices core_luckyspin core_music core_sound)
