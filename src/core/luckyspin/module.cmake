# The lucky wheel's data: its rewards, the wheel's setting and the service holding the setting.
set(MODULE_DEPS)
