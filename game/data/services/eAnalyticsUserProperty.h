#pragma once

// The names and values of analytics user properties. The game sets none, so both are empty.
class eAnalyticsUserPropertyName {};
class eAnalyticsUserProperty {};
