#pragma once

#include "framework/core/singletons/DisposableBehaviour.h"

// The base of every entity of the harbour field (the dock, fishing spots and their ships,
// deliveries and their transporters, stalls, customers, ad customers, decorations). It adds
// nothing: each entity releases what it holds in its own Dispose(bool), only when disposing
// is true, and ends with the base call.
class FieldObject : public Tamlib::DisposableBehaviour {};
