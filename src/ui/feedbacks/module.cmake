# The feedback messages on BaseFeedback's timeline: an emoji, a text, a toast.
set(MODULE_DEPS engine_core engine_scene engine_ui core_art ui_panels ui_widgets)
