#pragma once
// The records table, as this device keeps it: a panel that shows the endless mode's record each
// time it opens. It stands in for a platform leaderboard, as the advertising stand-in does for an
// advertising network, so the records-table control leads somewhere.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

class RecordsPanel : public engine::Behaviour {
public:
    // Set in the scene: the label that reads "Record: " and the record.
    engine::Ref<engine::Text> recordText;

    void onEnable() override;
};
