// The scripted game's nights and abilities: nightfall with the coven's victim, the player's
// night picks and the coven's team lines, the deaths reported the next morning, the doom
// notices, and the local player's special ability with its potion and duel choices.

#include "testserver/ScriptedGame.h"

#include <algorithm>

#include "protocol/game/Messages.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "testserver/ScriptedCinematics.h"

namespace testserver {

// Runs a night from dusk to the morning's report. NightFalls stores the victim in nightVictims_,
// and the cinematic, the team lines and the hexed effects read that list, so it has to run first.
// The list outlives the night: ReportDeaths kills the seats in it and then empties it. Players'
// picks are recorded and answered, but the draw of the victim does not look at them. The special
// ability keeps its own count in specialRemaining_ and sends its card again when a choice changes
// that count.
void ScriptedGame::EnterNight() {
  NightFalls();
  // The scene is built even when the option is off; the condition decides only whether it goes
  // out, and a scene without an entry never does.
  if (PlayCinematicMessage scene = NightScene(seats_, nightVictims_); options_.nightScene && scene.entry) Send(scene);
  if (options_.teamAndBetLines) SendTeamTargets();
  StartProposal();
  if (options_.targetLists) {
    // Last night's picks go first, so the first pick of this night is not answered as a change of
    // target.
    nightPicks_.clear();
    SendChoiceList(MenuChoiceType::NightAbility, true);
    // This only shows the hex. The victim stays alive until ReportDeaths.
    for (int32_t victim : nightVictims_) {
      PlayerEffects effects;
      effects.playerPosition = victim;
      effects.effects = {EffectType::HEXED};
      SendObservation<PlayerEffectsObservation>(ObservationStatus::UPDATED, effects);
    }
  }
}

// Announces the night, then draws at most one victim: the human if the script kills it now,
// otherwise a random living ZERA bot, or nobody when no such bot is left.
void ScriptedGame::NightFalls() {
  DaytimeState daytime{DaytimeType::NIGHT, static_cast<uint16_t>(day_)};
  SendObservation<DaytimeObservation>(ObservationStatus::UPDATED, daytime);
  ChatLogMessage line(std::make_shared<ChatLogDayNightEntry>(false, day_));
  Send(line);
  if (options_.townProps) props_.SetMapTrigger(MapTriggerType::DRAWBRIDGE_DOWN, true);
  // The coven takes one bot of the town each night; the human survives the script.
  std::vector<int32_t> victims;
  for (const ScriptedSeat& seat : seats_)
    if (seat.isBot && seat.alive && seat.faction == FactionType::ZERA) victims.push_back(seat.position);
  nightVictims_.clear();
  // The human is taken on the first night that finds it alive. humanKilled_ is set with the
  // choice, before the death itself, so later nights draw from the bots again.
  if (const ScriptedSeat* me = SeatAt(humanSeat_); options_.killHumanAtFirstNight && me && me->alive && !humanKilled_) {
    humanKilled_ = true;
    nightVictims_.push_back(humanSeat_);
    // Leaving here keeps the human the only victim; without it a bot would die the same night.
    return;
  }
  // The empty check also guards the remainder, which would divide by zero. With three candidates
  // and a draw of 7, index 1 is taken.
  if (!victims.empty()) nightVictims_.push_back(victims[random_() % victims.size()]);
}

// ToEachHuman narrows Send to one seat at a time, so the lines meant for a coven member do not
// reach the town's players.
void ScriptedGame::SendTeamTargets() {
  ToEachHuman([this](const ScriptedSeat& me) { SendTeamTargetsTo(me); });
}

// Tells one living coven player whom the coven bots are after. All the bots name the same target,
// and nothing is sent when no target can be found.
void ScriptedGame::SendTeamTargetsTo(const ScriptedSeat& me) {
  if (!me.alive || me.faction != FactionType::COVEN) return;
  int32_t target = -1;
  // A reader who is the night's victim must not see its own seat named as the target, so that seat
  // is skipped and target stays -1.
  for (int32_t victim : nightVictims_)
    if (victim != me.position) target = victim;
  // The fallback takes the first living ZERA bot in seat order; once target is set, the check on
  // it stops later seats from replacing it.
  for (const ScriptedSeat& seat : seats_)
    if (target < 0 && seat.isBot && seat.alive && seat.faction == FactionType::ZERA) target = seat.position;
  if (target < 0) return;
  for (const ScriptedSeat& seat : seats_) {
    if (!seat.isBot || !seat.alive || seat.faction != FactionType::COVEN) continue;
    auto pick = std::make_shared<ChatLogFactionTargetSelectionFeedbackEntry>();
    pick->teammatePosition = seat.position;
    pick->teammateRole = seat.role;
    pick->menuChoiceType = MenuChoiceType::NightAbility;
    pick->teammateTargetingPosition1 = target;
    ChatLogMessage line(std::move(pick));
    Send(line);
  }
}

// Records a seat's pick and answers it. A cancel needs only a living picker; a pick also needs a
// living target other than the picker. A refused request leaves the history as it was.
void ScriptedGame::HandleNightPick(int32_t seat, const MenuChoiceMessage& choice) {
  // Every mode other than TargetPosition counts as a cancel.
  const bool cancel = choice.choiceMode != MenuChoiceMode::TargetPosition;
  const ScriptedSeat* target = SeatAt(choice.targetIndex);
  const ScriptedSeat* me = SeatAt(seat);
  if (me == nullptr || !me->alive || (!cancel && (target == nullptr || !target->alive || target->position == seat))) {
    logger_.LogWarning("ScriptedGame: refused a night pick of seat " + std::to_string(choice.targetIndex) + " by seat " +
                       std::to_string(seat));
    return;
  }
  std::vector<int32_t>& picks = nightPicks_[seat];
  // Only the last entry matters, and -1 there marks a cancel. Picks 4 then 7 make the second a
  // change; 4, cancel, 7 make the last one a fresh pick.
  const bool changing = !picks.empty() && picks.back() >= 0;
  picks.push_back(cancel ? -1 : choice.targetIndex);
  auto line = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  line->currentRole = me ? me->role : Role::NONE;
  line->playerNumber1 = choice.targetIndex;
  line->menuChoiceType = MenuChoiceType::NightAbility;
  line->bIsCancel = cancel;
  line->bIsChangingTarget = changing && !cancel;
  ChatLogMessage message(line);
  // The answer goes to the picker alone, since it gives away the role and the target.
  ToSeat(seat, [&] { Send(message); });
}

void ScriptedGame::ReportDeaths() {
  DaytimeState daytime{DaytimeType::DAY, static_cast<uint16_t>(day_)};
  SendObservation<DaytimeObservation>(ObservationStatus::UPDATED, daytime);
  ChatLogMessage dayLine(std::make_shared<ChatLogDayNightEntry>(true, day_));
  Send(dayLine);
  if (options_.townProps) props_.SetMapTrigger(MapTriggerType::DRAWBRIDGE_DOWN, false);
  for (int32_t victim : nightVictims_) {
    ScriptedSeat* seat = SeatAt(victim);
    if (seat == nullptr) continue;
    // The night belongs to the day before: on day 3 the kill is recorded with 2. The messages
    // below use this record and the seat, so Kill comes first.
    const KillRecord record = Kill(*seat, KilledByReason::COVEN_ATTACKED, day_ - 1, false);
    KillRecordMessage kill(record);
    Send(kill);
    WhoDiedAndHowPhaseMessage step(WhoDiedAndHowSubphase::WhoDied, static_cast<uint8_t>(victim), static_cast<float>(options_.whoDiedSeconds),
                                   0, "");
    Send(step);
    // The follow-up steps start from the first step's time, and the last argument is true only for
    // the final victim of the list.
    for (WhoDiedAndHowPhaseMessage& next : WhoDiedStepsAfter(victim, step.phaseTime, victim == nightVictims_.back())) Send(next);
    ChatLogMessage line(std::make_shared<ChatLogWhoDiedEntry>(record, WhoDiedAndHowSubphase::WhoDied));
    Send(line);
    SendDiscussionPlayer(*seat, ObservationStatus::UPDATED);
    SendDeadCard(*seat);
    ShowDeath(*seat, KillType::DEFAULT);
  }
  // Emptied only after the loop, which reads back() to recognise the final victim.
  nightVictims_.clear();
  if (options_.teamAndBetLines) SendGhostBets();
}

// The night notice goes to the human alone, the morning one to whatever audience Send has at the
// time. Other phases send nothing.
void ScriptedGame::SendDoomNotices(PlayPhase phase) {
  if (phase == PlayPhase::NIGHT && SeatAt(humanSeat_) != nullptr) {
    DoomMessage doom(PlayerDoom{humanSeat_, DoomStage::NEW, DoomType::VIGILANTE_GUILT});
    ToSeat(humanSeat_, [&] { Send(doom); });
  }
  if (phase == PlayPhase::WHO_DIED_AND_HOW) {
    for (const ScriptedSeat& seat : seats_) {
      if (!seat.isBot || !seat.alive || seat.faction != FactionType::ZERA) continue;
      DoomMessage doom(PlayerDoom{seat.position, DoomStage::FINAL, DoomType::VIGILANTE_GUILT});
      Send(doom);
      // One bot is enough; without the break every living ZERA bot would be doomed.
      break;
    }
  }
}

// ---- the special ability ------------------------------------------------------------------------

void ScriptedGame::SendSpecialCard(ObservationStatus status) {
  const ScriptedSeat* me = SeatAt(humanSeat_);
  if (me == nullptr) return;
  RoleCardData card;
  card.roleId = static_cast<int32_t>(me->role);
  card.specialAbilityAvailable = true;
  card.specialAbilityTotal = options_.special.uses;
  // The count is read at this point, so callers change specialRemaining_ before they call.
  card.specialAbilityRemaining = specialRemaining_;
  ToSeat(humanSeat_, [&] { SendObservation<RoleCardObservation>(status, card); });
}

void ScriptedGame::SendSpecialState() {
  ToSeat(humanSeat_, [this] { SendSpecialStateToHost(); });
}

// Sends to the audience the caller has set; SendSpecialState narrows it to the host. The target
// list goes out even when it is empty.
void ScriptedGame::SendSpecialStateToHost() {
  ActiveGameStagesInfo stages;
  stages.usableStages = options_.special.usableStages;
  SendObservation<SpecialAbilityObservation>(ObservationStatus::UPDATED, stages);
  MenuChoiceState targets;
  targets.choiceType = MenuChoiceType::SpecialAbility;
  const bool usable = std::find(stages.usableStages.begin(), stages.usableStages.end(), playPhase_) != stages.usableStages.end();
  // A negative count passes this test, and TakeSpecialChoice never changes one, so it works as
  // unlimited uses. Zero offers no targets.
  if (usable && specialRemaining_ != 0)
    for (const ScriptedSeat& seat : seats_)
      if (seat.alive && seat.position != humanSeat_) targets.choices.push_back(seat.position);
  SendObservation<MenuChoiceObservation>(ObservationStatus::UPDATED, targets);
}

void ScriptedGame::TakeSpecialChoice(const MenuChoiceMessage& choice) {
  if (options_.special.role == Role::NONE) return;
  // The choice is kept before the count is looked at, so one made with no uses left is recorded
  // too.
  specialChoices_.push_back(std::make_shared<MenuChoiceMessage>(choice));
  logger_.Log("ScriptedGame: special ability " + ToString(choice.choiceMode) + " at " + std::to_string(choice.targetIndex) +
              (choice.extraData ? " with " + ToString(choice.extraData->type()) : std::string()));
  // With 2 uses, a target brings the count to 1 and a cancel back to 2. Another cancel changes
  // nothing, so the count cannot rise above the total.
  if (choice.choiceMode == MenuChoiceMode::TargetPosition && specialRemaining_ > 0) {
    --specialRemaining_;
    SendSpecialCard(ObservationStatus::UPDATED);
  } else if (choice.choiceMode == MenuChoiceMode::Cancel && specialRemaining_ >= 0 &&
             specialRemaining_ < options_.special.uses) {
    ++specialRemaining_;
    SendSpecialCard(ObservationStatus::UPDATED);
  }
}

void ScriptedGame::TakePotionChoice(const PotionMasterPotionChoiceMessage& choice) {
  potionChoices_.push_back(choice.potionChoice);
  logger_.Log("ScriptedGame: potion " + ToString(choice.potionChoice));
}

void ScriptedGame::TakeDuelChoice(const PirateDuelChoiceMessage& choice) {
  duelChoices_.push_back(choice.duelChoice);
  logger_.Log("ScriptedGame: duel " + ToString(choice.duelChoice));
}

// Sent for every phase, but a flag can be true only at night, and at most one is, since the option
// names a single side.
void ScriptedGame::SendDuelEffects(PlayPhase phase) {
  RoleAlteringEffectsState effects;
  if (phase == PlayPhase::NIGHT) {
    effects.bIsDueling = options_.special.duel == ScriptedGameOptions::Duel::Attacker;
    effects.bIsDueled = options_.special.duel == ScriptedGameOptions::Duel::Defender;
  }
  ToSeat(humanSeat_, [&] { SendObservation<RoleAlteringEffectsObservation>(ObservationStatus::UPDATED, effects); });
}

}  // namespace testserver
