/*
 * Holds the paths of the client's sounds as compile-time constants, plus a small enum that picks
 * three of them by number. A caller hands a constant to HomeAudioService, which finds and loads
 * the clip; nothing here opens or checks a file, so a misspelt path shows up only when the sound
 * is asked for. A SoundTrigger value goes through SoundTriggerExtensions::GetSoundPath first,
 * which answers with one of the same keys or with an empty text. PredownloadFiles gathers the keys
 * that the service fetches ahead of play.
 */
#pragma once
// Sound keys. A key is a content path under "Audio/"; one with the extension ".wav", ".mp3" or
// ".ogg" is the content key itself, one without is resolved through the content's audio map
// (HomeAudioService::TryGetFetchableKeyForAudio). SoundTrigger names the three sounds that
// animation states play.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Static constexpr members are implicitly inline, so this header can be included in many source
// files without a separate definition. Each view points at a string literal, which lives for the
// whole run, so a key can be kept without copying it. A static member's initializer sees only the
// names declared above it, so PredownloadFiles has to stay below the keys it lists.
struct Sounds {
  // The one UI sound in PredownloadFiles; CLICK2 and CLICK3 are not on that list. The first file
  // carries no number: CLICK1 is ClickSound.wav, CLICK2 is ClickSound2.wav.
  static constexpr std::string_view CLICK1 = "Audio/UI/ClickSound.wav";
  static constexpr std::string_view CLICK2 = "Audio/UI/ClickSound2.wav";
  static constexpr std::string_view CLICK3 = "Audio/UI/ClickSound3.wav";
  static constexpr std::string_view ERROR = "Audio/UI/Error.wav";
  static constexpr std::string_view WARNING = "Audio/UI/Warning.wav";
  static constexpr std::string_view NORMAL = "Audio/UI/Normal.wav";
  static constexpr std::string_view DING = "Audio/UI/Ding.wav";
  static constexpr std::string_view CHATBOX = "Audio/UI/ChatboxSound.wav";
  static constexpr std::string_view PURCHASE_SUCCESS = "Audio/UI/PurchaseSound.wav";
  static constexpr std::string_view FANFARE = "Audio/UI/Fanfare.wav";
  static constexpr std::string_view NOTIFICATION = "Audio/UI/Notification.wav";
  static constexpr std::string_view FRIEND_REQUEST = "Audio/UI/FriendRequestSound.wav";
  static constexpr std::string_view GAME_INVITE = "Audio/UI/GameInviteSound.wav";
  // Reached through SoundTrigger::DAY_START_CHAT. Trigger, constant and file are all named
  // differently here (DAY_START_CHAT, CHAT_NEWDAY, DayNight.wav), so a search for one name does
  // not find the others.
  static constexpr std::string_view CHAT_NEWDAY = "Audio/UI/DayNight.wav";
  // The sound of SoundTrigger::CHAT_GAVEL. It is a different clip from GAVEL further down, which
  // is Audio/Sfx/Gavel.wav.
  static constexpr std::string_view CHAT_GAVEL = "Audio/UI/GavelOfJustice.wav";
  static constexpr std::string_view CHAT_SCRIBBLE = "Audio/UI/Scribble.wav";
  static constexpr std::string_view WHISPER_SOUND = "Audio/UI/WhisperSound.wav";
  static constexpr std::string_view MESSAGE_IN_OUT = "Audio/UI/MessageInOut.wav";
  static constexpr std::string_view GHOST_GAME_ROLL = "Audio/UI/DiceRoll.wav";
  static constexpr std::string_view GHOST_GAME_FINISH = "Audio/UI/GameFinished.wav";
  // The music keys run from here to CAULDRON_MUSIC, fifteen in all, and with CLICK1 they fill the
  // sixteen places of PredownloadFiles. A new track needs an entry there and a larger array size:
  // a seventeenth entry without the new size does not compile, and a raised size without the entry
  // leaves an empty key in the last place.
  static constexpr std::string_view LOGIN_MUSIC_LOOP = "Audio/Music/LoginMusic.wav";
  // Music is told apart by its key text alone, as AudioController::IsMusicPlaying compares it with
  // currentMusicSound. Two tracks given the same path would count as one, and asking for the
  // second while the first is current would change nothing.
  static constexpr std::string_view HOME_MUSIC = "Audio/Music/HomeMusic.wav";
  static constexpr std::string_view LOBBY_MUSIC = "Audio/Music/LobbyMusic.wav";
  static constexpr std::string_view SELECTION_MUSIC = "Audio/Music/SelectionMusic.wav";
  static constexpr std::string_view DISCUSSION_MUSIC = "Audio/Music/DiscussionMusic.wav";
  // The two VICTORY_MUSIC tracks are in the music folder and are predownloaded. The keys ending in
  // VICTORY_SFX further down are effects and are not on that list.
  static constexpr std::string_view ZERA_VICTORY_MUSIC = "Audio/Music/ZeraVictory.wav";
  static constexpr std::string_view COVEN_VICTORY_MUSIC = "Audio/Music/CovenVictory.wav";
  static constexpr std::string_view WDAH_MUSIC = "Audio/Music/WDAH.wav";
  static constexpr std::string_view NIGHT_MUSIC = "Audio/Music/NightMusic.wav";
  static constexpr std::string_view VOTING_MUSIC = "Audio/Music/VotingMusic.wav";
  static constexpr std::string_view JUDGEMENT_MUSIC = "Audio/Music/Judgement.wav";
  static constexpr std::string_view HANGING_PLAYER_MUSIC = "Audio/Music/HangedPlayerMusic.wav";
  static constexpr std::string_view PERSONALIZE_MUSIC = "Audio/Music/PersonalizeMusic.wav";
  // A separate track from LOGIN_MUSIC_LOOP in spite of its file name: LoginMusicLoop_old.wav here,
  // LoginMusic.wav there. The path has to match the content, so the constant can be renamed on its
  // own but the file name cannot.
  static constexpr std::string_view WRAP_UP_MUSIC = "Audio/Music/LoginMusicLoop_old.wav";
  static constexpr std::string_view CAULDRON_MUSIC = "Audio/Music/CauldronMusic.wav";
  static constexpr std::string_view CACKLE = "Audio/Sfx/Cackle.wav";
  static constexpr std::string_view JOIN = "Audio/Sfx/Join.wav";
  static constexpr std::string_view TELEPORT_IN = "Audio/Sfx/TeleportIn.wav";
  static constexpr std::string_view TELEPORT_OUT = "Audio/Sfx/TeleportOut.wav";
  static constexpr std::string_view TICK = "Audio/Sfx/Tick.wav";
  static constexpr std::string_view TOCK = "Audio/Sfx/Tock.wav";
  static constexpr std::string_view ROOSTER = "Audio/Sfx/Rooster.wav";
  // The number does not follow the file names: WOLVES is Howl.wav and WOLVES2 is Wolves.wav.
  // CINEMATIC_WEREWOLF_HOWL_SFX is a third, separate clip.
  static constexpr std::string_view WOLVES = "Audio/Sfx/Howl.wav";
  static constexpr std::string_view WOLVES2 = "Audio/Sfx/Wolves.wav";
  static constexpr std::string_view ZERA_BELL_RING = "Audio/Sfx/ZeraBellRing.wav";
  // LOOP in a constant or file name is only a label and makes nothing repeat. Repeating is asked
  // for in the call: PlayMusic takes a loop flag, true by default, while PlaySound has none.
  static constexpr std::string_view WIND_HOWLING = "Audio/Sfx/WindHowlingLoop.wav";
  static constexpr std::string_view HANGED_FEMALE = "Audio/Sfx/HangingFemale.wav";
  static constexpr std::string_view HANGED_MALE = "Audio/Sfx/HangingMale.wav";
  // Clips of their own, not built from TICK and TOCK above, which are separate files.
  static constexpr std::string_view TICK_TOCK_1 = "Audio/Sfx/TickTock1.wav";
  static constexpr std::string_view TICK_TOCK_2 = "Audio/Sfx/TickTock2.wav";
  static constexpr std::string_view DISCUSSION_SFX = "Audio/Sfx/DiscussionSFX.wav";
  // Numbered variants such as BARK1 to BARK3 are single constants, not an array like the STEP_
  // sets, so a caller that wants variety has to name each one it chooses between.
  static constexpr std::string_view BARK1 = "Audio/Sfx/Bark1.wav";
  static constexpr std::string_view BARK2 = "Audio/Sfx/Bark2.wav";
  static constexpr std::string_view BARK3 = "Audio/Sfx/Bark3.wav";
  static constexpr std::string_view POWERUP = "Audio/Sfx/QuestPowerUp.wav";
  static constexpr std::string_view DEFAULT_KILL_SFX = "Audio/Sfx/RegularKill.wav";
  static constexpr std::string_view ZERA_POINT_AWARD = "Audio/Sfx/ZeraPointAward.wav";
  static constexpr std::string_view WHOOSH = "Audio/Sfx/Whoosh.wav";
  static constexpr std::string_view STINGER = "Audio/Sfx/Stinger.wav";
  static constexpr std::string_view POOF = "Audio/Sfx/Poof.wav";
  static constexpr std::string_view JAIL_CLOSE_SOUND = "Audio/Sfx/JailCloseSound.wav";
  static constexpr std::string_view JAIL_OPEN_SOUND = "Audio/Sfx/JailOpenSound.wav";
  static constexpr std::string_view GAVEL = "Audio/Sfx/Gavel.wav";
  // The same path as ZERA_BELL_RING, so the two constants compare equal and nothing that receives
  // the key can tell which was meant. Giving the queue its own sound means changing the path here
  // only.
  static constexpr std::string_view RANKED_QUEUE_POPPED = "Audio/Sfx/ZeraBellRing.wav";
  static constexpr std::string_view SOCIALITE_PARTY_STARTED = "Audio/Sfx/SocialiteParty.wav";
  static constexpr std::string_view TYPING_SOUND_1 = "Audio/Sfx/TypingSound_1.wav";
  static constexpr std::string_view TYPING_SOUND_2 = "Audio/Sfx/TypingSound_2.wav";
  static constexpr std::string_view TYPING_SOUND_3 = "Audio/Sfx/TypingSound_3.wav";
  // This and the next three cinematic keys sit directly in Audio/Sfx/, while later ones are in
  // Audio/Sfx/CinematicSFX/. The folder is part of the key, so moving a clip means changing its
  // constant too.
  static constexpr std::string_view CINEMATIC_BANISH_SFX = "Audio/Sfx/BanishmentCinematic.wav";
  static constexpr std::string_view CINEMATIC_CURSE_SFX = "Audio/Sfx/CurseTotemCinematic.wav";
  static constexpr std::string_view CINEMATIC_FINAL_KILL_SFX = "Audio/Sfx/FinalKillCinematic.wav";
  static constexpr std::string_view CINEMATIC_HEXMASTER_SFX = "Audio/Sfx/HexmasterCinematic.wav";
  static constexpr std::string_view WATER_WHEEL_LOOP = "Audio/Sfx/WaterWheelLoop.wav";
  static constexpr std::string_view WAX_DROP_LOOP = "Audio/Sfx/WaxDripLoop.wav";
  // The constant names the movement and the file names the state it ends in: raising the bridge is
  // DrawbridgeClosed.wav, lowering it is DrawbridgeOpen.wav.
  static constexpr std::string_view DRAWBRIDGE_RAISE = "Audio/Sfx/DrawbridgeClosed.wav";
  static constexpr std::string_view DRAWBRIDGE_LOWER = "Audio/Sfx/DrawbridgeOpen.wav";
  static constexpr std::string_view HIDDEN_PASSAGE = "Audio/Sfx/HiddenDoor.wav";
  static constexpr std::string_view GRATE_OPEN = "Audio/Sfx/GrateLift.wav";
  static constexpr std::string_view GRATE_CLOSE = "Audio/Sfx/GrateDrop.wav";
  static constexpr std::string_view CREAK1 = "Audio/Sfx/Creak1.wav";
  static constexpr std::string_view CREAK2 = "Audio/Sfx/Creak2.wav";
  static constexpr std::string_view WATER_DRIP = "Audio/Sfx/CaveDrip.wav";
  static constexpr std::string_view STAIRS_UP = "Audio/Sfx/StairsUp.wav";
  static constexpr std::string_view STAIRS_DOWN = "Audio/Sfx/StairsDown.wav";
  static constexpr std::string_view BOAT = "Audio/Sfx/Boat.wav";
  static constexpr std::string_view LADDER = "Audio/Sfx/Ladder.wav";
  static constexpr std::string_view BLOOD_MOON_SFX = "Audio/Sfx/SpellBloodMoon.wav";
  static constexpr std::string_view CONFUSE_SFX = "Audio/Sfx/SpellConfuse.wav";
  static constexpr std::string_view BRAMBLES_OFF = "Audio/Sfx/SpellLockoutBrambleOff.wav";
  static constexpr std::string_view BRAMBLES_ON = "Audio/Sfx/SpellLockoutBrambleOn.wav";
  static constexpr std::string_view MINIGAME_COMPLETE = "Audio/Sfx/MinigameComplete.wav";
  static constexpr std::string_view WEAPON_DROP = "Audio/Sfx/WeaponDrop.wav";
  static constexpr std::string_view WEAPON_HUNG = "Audio/Sfx/WeaponHang.wav";
  static constexpr std::string_view WOOD_CHOP_1 = "Audio/Sfx/WoodChop1.wav";
  static constexpr std::string_view WOOD_CHOP_2 = "Audio/Sfx/WoodChop2.wav";
  static constexpr std::string_view WOOD_CHOP_3 = "Audio/Sfx/WoodChop3.wav";
  static constexpr std::string_view RUNEBOARD = "Audio/Sfx/RuneBoard.wav";
  static constexpr std::string_view RUNES_LOOP = "Audio/Sfx/RunesLoop.wav";
  static constexpr std::string_view FORTUNE_REVEALED = "Audio/Sfx/FortuneCardReveal.wav";
  static constexpr std::string_view PLACE_GEAR_1 = "Audio/Sfx/GearPlacement1.wav";
  static constexpr std::string_view PLACE_GEAR_2 = "Audio/Sfx/GearPlacement2.wav";
  static constexpr std::string_view PLACE_GEAR_3 = "Audio/Sfx/GearPlacement3.wav";
  static constexpr std::string_view GOOD_FRUIT_1 = "Audio/Sfx/GoodFruit1.wav";
  static constexpr std::string_view GOOD_FRUIT_2 = "Audio/Sfx/GoodFruit2.wav";
  static constexpr std::string_view BAD_FRUIT_1 = "Audio/Sfx/BadFruit1.wav";
  static constexpr std::string_view BAD_FRUIT_2 = "Audio/Sfx/BadFruit2.wav";
  static constexpr std::string_view WOOD_SLIDE = "Audio/Sfx/WoodSlideTable.wav";
  static constexpr std::string_view THUD = "Audio/Sfx/Thud.wav";
  static constexpr std::string_view WATER_SHORT = "Audio/Sfx/WaterShort.wav";
  static constexpr std::string_view WATER_LOOP = "Audio/Sfx/WaterLoop.wav";
  static constexpr std::string_view GUNSHOT = "Audio/Sfx/FlintPistol.wav";
  static constexpr std::string_view FIRE_SHORT = "Audio/Sfx/FireShort.wav";
  static constexpr std::string_view MOO1 = "Audio/Sfx/CowMoo1.wav";
  static constexpr std::string_view MOO2 = "Audio/Sfx/CowMoo2.wav";
  static constexpr std::string_view GEAR_LOOP = "Audio/Sfx/GearTurning_Loop.wav";
  static constexpr std::string_view PIG1 = "Audio/Sfx/Pig1.wav";
  static constexpr std::string_view PIG2 = "Audio/Sfx/Pig2.wav";
  static constexpr std::string_view PIG3 = "Audio/Sfx/Pig3.wav";
  static constexpr std::string_view PIG4 = "Audio/Sfx/Pig4.wav";
  static constexpr std::string_view SHEEP = "Audio/Sfx/Sheep.wav";
  // The only .mp3 key here. The extension is part of the key, so storing the clip in another
  // format means changing this text along with the content.
  static constexpr std::string_view CAULDRON_POTION_POUR = "Audio/Sfx/PotionPouring.mp3";
  static constexpr std::string_view CINEMATIC_WOOD_CREAK_1_SFX = "Audio/Sfx/CinematicSFX/WoodCreak1.wav";
  static constexpr std::string_view CINEMATIC_WOOD_CREAK_2_SFX = "Audio/Sfx/CinematicSFX/WoodCreak2.wav";
  static constexpr std::string_view CINEMATIC_WOOD_THUD_SFX = "Audio/Sfx/CinematicSFX/WoodThud.wav";
  // The file is spelled DeepWoosh while the constant says WHOOSH. The key has to follow the
  // spelling used in the content, so a path should not be respelled unless the content file is
  // renamed with it.
  static constexpr std::string_view CINEMATIC_DEEP_WHOOSH_SFX = "Audio/Sfx/CinematicSFX/DeepWoosh.wav";
  static constexpr std::string_view CINEMATIC_BUILD_UP_SFX = "Audio/Sfx/CinematicSFX/BuildUp.wav";
  static constexpr std::string_view CINEMATIC_FIRE_START_SFX = "Audio/Sfx/CinematicSFX/FireStart.wav";
  static constexpr std::string_view CINEMATIC_FIRE_LOOP_SFX = "Audio/Sfx/CinematicSFX/FireLoop.wav";
  static constexpr std::string_view CINEMATIC_BUBBLES_SFX = "Audio/Sfx/CinematicSFX/Bubbles.wav";
  static constexpr std::string_view CINEMATIC_WEREWOLF_HOWL_SFX = "Audio/Sfx/CinematicSFX/WerewolfHowl.wav";
  static constexpr std::string_view CINEMATIC_BEAM_SFX = "Audio/Sfx/CinematicSFX/Beam.wav";
  static constexpr std::string_view CONJURER_SFX = "Audio/Sfx/CinematicSFX/ConjurerCinematic.wav";
  static constexpr std::string_view DEPUTY_SFX = "Audio/Sfx/CinematicSFX/DeputyCinematic.wav";
  static constexpr std::string_view MAYOR_SFX = "Audio/Sfx/CinematicSFX/MayorCinematic.wav";
  static constexpr std::string_view HANGMAN_SFX = "Audio/Sfx/CinematicSFX/HangmanCinematic.wav";
  static constexpr std::string_view ADMIRER_SFX = "Audio/Sfx/CinematicSFX/AdmirerCinematic.wav";
  static constexpr std::string_view HEX_BOMB_SFX = "Audio/Sfx/CinematicSFX/HexBombCinematic.wav";
  static constexpr std::string_view DEATH_MASS_KILL_SFX = "Audio/Sfx/CinematicSFX/DeathCinematic.wav";
  static constexpr std::string_view ARSONIST_VICTORY_SFX = "Audio/Sfx/CinematicSFX/ArsonistCinematic.wav";
  static constexpr std::string_view WEREWOLF_VICTORY_SFX = "Audio/Sfx/CinematicSFX/WerewolfCinematic.wav";
  static constexpr std::string_view SHROUD_VICTORY_SFX = "Audio/Sfx/CinematicSFX/ShroudCinematic.wav";
  static constexpr std::string_view DOOMSAYER_VICTORY_SFX = "Audio/Sfx/CinematicSFX/DoomsayerCinematic.wav";
  static constexpr std::string_view EXECUTIONER_VICTORY_SFX = "Audio/Sfx/CinematicSFX/ExecutionerCinematic.wav";
  static constexpr std::string_view APOCOLYPSE_VICTORY_SFX = "Audio/Sfx/CinematicSFX/ApocolypseCinematic.wav";
  static constexpr std::string_view PIRATE_VICTORY_SFX = "Audio/Sfx/CinematicSFX/PirateCinematic.wav";
  // A clip of its own, not a shortened playback of PIRATE_VICTORY_SFX; the caller picks the length
  // by picking the key.
  static constexpr std::string_view PIRATE_VICTORY_SHORT_SFX = "Audio/Sfx/CinematicSFX/PirateShortCinematic.wav";
  static constexpr std::string_view SERIALKILLER_VICTORY_SFX = "Audio/Sfx/CinematicSFX/SerialKillerCinematic.wav";
  static constexpr std::string_view VAMPIRE_VICTORY_SFX = "Audio/Sfx/CinematicSFX/VampireCinematic.wav";
  static constexpr std::string_view TRIBUNAL_CINEMATIC_SFX = "Audio/Sfx/CinematicSFX/TribunalCinematic.wav";
  // Written SERIAL_KILLER here but SERIALKILLER in SERIALKILLER_VICTORY_SFX, so a search for one
  // form misses the other.
  static constexpr std::string_view ATTACK_CINEMATIC_SERIAL_KILLER_SFX = "Audio/Sfx/CinematicSFX/AttackCinematic_SerialKiller.wav";
  static constexpr std::string_view ATTACK_CINEMATIC_COVEN_SFX = "Audio/Sfx/CinematicSFX/AttackCinematic_Coven.wav";
  static constexpr std::string_view ATTACK_CINEMATIC_WEREWOLF_SFX = "Audio/Sfx/CinematicSFX/AttackCinematic_Werewolf.wav";
  static constexpr std::string_view ATTACK_CINEMATIC_ARSONIST_SFX = "Audio/Sfx/CinematicSFX/AttackCinematic_Arsonist.wav";
  // The only key without an extension, so it is no content key by itself:
  // TryGetFetchableKeyForAudio has to find it in the content's audio map, and without an entry
  // there it warns and returns false. It is also a single view where the other step sounds are
  // arrays.
  static constexpr std::string_view STEP_DEFAULT = "Audio/Steps/FootStepboots";
  // Indexes run from 0 to 3 while the file numbers start at 1, so STEP_GRASS[2] is StepGrass3.wav.
  // A fifth step needs the size raised to 5; removing one without lowering the size leaves an
  // empty key in the last place.
  static constexpr std::array<std::string_view, 4> STEP_GRASS = {
      "Audio/Steps/StepGrass1.wav", "Audio/Steps/StepGrass2.wav", "Audio/Steps/StepGrass3.wav",
      "Audio/Steps/StepGrass4.wav"};
  // The four surface arrays share one type because they have the same size, so code can pick a
  // surface by reference and index it the same way. Changing the size of one gives it a different
  // type.
  static constexpr std::array<std::string_view, 4> STEP_DIRT = {
      "Audio/Steps/StepDirt1.wav", "Audio/Steps/StepDirt2.wav", "Audio/Steps/StepDirt3.wav",
      "Audio/Steps/StepDirt4.wav"};
  static constexpr std::array<std::string_view, 4> STEP_STONE = {
      "Audio/Steps/StepStone1.wav", "Audio/Steps/StepStone2.wav", "Audio/Steps/StepStone3.wav",
      "Audio/Steps/StepStone4.wav"};
  static constexpr std::array<std::string_view, 4> STEP_WOOD = {
      "Audio/Steps/StepWood1.wav", "Audio/Steps/StepWood2.wav", "Audio/Steps/StepWood3.wav",
      "Audio/Steps/StepWood4.wav"};

  // What start-up downloads before anything plays: the click and every music track.
  static constexpr std::array<std::string_view, 16> PredownloadFiles = {
      CLICK1, LOGIN_MUSIC_LOOP, HOME_MUSIC, LOBBY_MUSIC, SELECTION_MUSIC, DISCUSSION_MUSIC,
      ZERA_VICTORY_MUSIC, COVEN_VICTORY_MUSIC, WDAH_MUSIC, NIGHT_MUSIC, VOTING_MUSIC, JUDGEMENT_MUSIC,
      HANGING_PLAYER_MUSIC, PERSONALIZE_MUSIC, WRAP_UP_MUSIC, CAULDRON_MUSIC};
};

// The values run from 0 without a gap, so COUNT equals the number of real triggers and has no
// sound itself. A new trigger would take 3, COUNT would become 4 by hand because its value is
// written out, and GetSoundPath would need a case for it; otherwise the trigger gets the warning
// and an empty text.
enum class SoundTrigger : int32_t { DAY_START_CHAT = 0, CHAT_GAVEL = 1, CHAT_SCRIBBLE = 2, COUNT = 3 };

// Needs no object, as its one function is static. The caller learns of an unknown trigger only
// from the empty text.
struct SoundTriggerExtensions {
  // The trigger's sound; for a value outside DAY_START_CHAT..CHAT_SCRIBBLE the warning
  // "GetSound failed to find sound for <value>" on the platform log and the empty text.
  static std::string GetSoundPath(SoundTrigger trigger);
};
