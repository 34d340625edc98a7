# The backend services until the backend issue: the device is offline, so every service comes up
# without a session and answers as the contracts say an unready one does.
set(MODULE_DEPS engine_app engine_json engine_prefs engine_task core_backendcontracts core_common core_save json)
