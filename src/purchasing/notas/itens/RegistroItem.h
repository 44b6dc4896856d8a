// How an incoming invoice's item is written: the columns of TALVO_MAT.ITEM_ENTRADA that the item query stores, where
// each takes its value from, and what a null becomes.
#pragma once

#include "platform/data/Query.h"

/// The insert, update and delete of the item query's rows; the keys are written on insert only.
TUpdateSQL GravacaoItemEntrada();
