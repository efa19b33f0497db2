using Pomari;

/// Runs the card game's turns one after another. After three wrong taps the cards are dealt again.
public class CardTurns : LevelScript {
    const int Turns = 10;
    const int MostWrongTaps = 3;

    GameCard game;
    int wrongTaps;

    void OnStart() {
        Armature mascot = GetObjectParam<Armature>("mascot");
        mascot.complete += (type, details) => mascot.Play("idle", 0);

        game = Get<GameCard>();
        game.ActionChooseTrueAfterClicking = turn => mascot.Play("celebrate", 1);
        game.ActionChooseFalse = turn => {
            mascot.Play("think", 1);
            if (++wrongTaps < MostWrongTaps) return;
            ChineseSceneHelper.StopSpell();
            ChineseSceneHelper.StopWord();
            game.DownKp(false);
        };
        game.ActionChooseTrue = Begin;
        game.ActionFalseDown = Begin;
        Begin(ChineseSceneHelper.KpCount);
    }

    void Begin(int turn) {
        wrongTaps = 0;
        if (turn < Turns) game.ShowKp(MostWrongTaps);
        else ChineseSceneHelper.Complete();
    }
}
