# The standard popups that use the game's services (the name change, the daily reward) and the
# templates of every standard popup and feedback message, with their one registration.
set(MODULE_DEPS engine_app engine_core engine_di engine_render engine_scene engine_tween engine_ui core_art core_luckyspin
    features_dailyreward gameplay_contracts gameplay_player ui_buttons ui_feedbacks ui_panels ui_standardpopups
    ui_widgets)
