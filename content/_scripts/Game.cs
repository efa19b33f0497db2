using System.Collections;
using Pomari;

namespace Games {
    /// What the scene says about one round.
    public class Round {
        /// The clips that ask the question.
        public string[] question;
        /// The word to find, in a round that has one.
        public string answer;
    }

    /// Plays the children of "Rounds" one after another, with a star for each, and then goes on as its level or
    /// lesson does. A card's tag is its word, and "Audio/WORD.ogg" says it.
    public abstract class Game : LevelScript {
        const float PraiseSeconds = 2.2f;
        const int Coins = 3;
        static readonly TweenOptions Spring = new TweenOptions { time = 0.45f, ease = EaseType.easeOutBack };

        protected Round round;
        protected SceneObject table;
        /// True while the round waits for the child.
        protected bool isOpen;

        Armature mascot;
        Routine speech;
        /// A maths lesson has its questions asked by the tips bubble, and counts wrong tries.
        bool isMaths;
        int wrongTries;

        protected virtual void BeginRound() { }

        protected IEnumerator OnStart() {
            mascot = GetObjectParam<Armature>("mascot");
            mascot.complete += (type, details) => mascot.Play("idle", 0);
            GetObjectParam<Button>("again").onClick += () => {
                if (isOpen) Ask();
            };

            isMaths = GetStringParam("ending") == "maths";
            if (isMaths) {
                MathSceneHelper.ShowLeftTips(-200);
                yield return new Seconds(1);
            }

            Round[] rounds = Json.Parse<Round[]>(GetStringParam("rounds"));
            for (int index = 0; index < rounds.Length; index++) {
                round = rounds[index];
                yield return PlayRound(Child("Rounds").ChildAt(index), GetObjectParam<SceneObject>("stars").ChildAt(index));
            }
            GoOn(GetStringParam("ending"), GetStringParam("next"));
        }

        static void GoOn(string ending, string next) {
            switch (ending) {
                case "practise": ChineseSceneHelper.CompletePractise(); break;
                case "english": EnglishSceneHelper.ShowGoldCollector(Coins, 0, EnglishSceneHelper.Complete); break;
                case "pinyin":
                    SpellSceneHelper.ShowGoldCollector(Coins, 0, () => SpellSceneHelper.CompleteLevel("scene_2.mp4"));
                    break;
                case "maths":
                    MathSceneHelper.HideTips();
                    if (next == "") MathSceneHelper.Complete();
                    else MathSceneHelper.ShowGoldCollector(Coins, 0, () => OpenMathsScene(next));
                    break;
                default:
                    if (next == "") LevelSceneHelper.Complete();
                    else LevelSceneHelper.LoadScene(next, true);
                    break;
            }
        }

        static void OpenMathsScene(string name) {
            if (name == "scene_2") {
                MathSceneHelper.SetLevelToolStatus("RecommendVideoScene");
                MathSceneHelper.LoadVideo("lesson.mp4", false);
            }
            MathSceneHelper.LoadScene(name, true);
        }

        IEnumerator PlayRound(SceneObject cards, SceneObject star) {
            table = cards;
            table.active = true;
            foreach (SceneObject card in table.Children()) Tween.ScaleFrom(card, Vector3.One * 0.2f, Spring);
            BeginRound();
            Ask();
            yield return new Seconds(Spring.time);
            isOpen = true;
            yield return new Until(() => !isOpen);

            mascot.Play("celebrate", 1);
            star.Child("Lit").active = true;
            Tween.ScaleFrom(star, Vector3.One * 2.2f, Spring);
            yield return new Seconds(PraiseSeconds);
            foreach (SceneObject card in table.Children()) Tween.ScaleTo(card, Vector3.Zero, new TweenOptions { time = 0.2f });
            yield return new Seconds(0.3f);
            table.active = false;
        }

        void Ask() {
            mascot.Play("speak", 1);
            if (isMaths) MathSceneHelper.PlayTipsAudioClip(mascot.Get<AudioSource>(), Clip(round.question[0]));
            else Say(round.question);
        }

        /// Ends the round with praise, after saying the word that won it.
        protected void Win(string word) {
            isOpen = false;
            Sound("success");
            Say(word, "praise" + Chance.Between(1, 3));
        }

        protected void Encourage(SceneObject card, params string[] thenSay) {
            mascot.Play("think", 1);
            if (isMaths) MathSceneHelper.SetWrong(++wrongTries);
            Sound("try_again");
            Say(thenSay);
            card.rotation = Vector3.Zero;
            Tween.RotateFrom(card, new Vector3(0, 0, 16), new TweenOptions { time = 0.8f, ease = EaseType.easeOutElastic });
        }

        protected void Sound(string name) { Get<AudioSource>().PlayOneShot(Clip(name)); }

        protected void Say(params string[] clips) {
            if (speech != null) speech.Stop();
            speech = StartRoutine(Speak(clips));
        }

        IEnumerator Speak(string[] clips) {
            AudioSource voice = mascot.Get<AudioSource>();
            foreach (string name in clips) {
                voice.PlayClip(Clip(name));
                yield return new Seconds(voice.clip.length + 0.1f);
            }
        }

        static AudioClip Clip(string name) { return ResourcesUtil.Load<AudioClip>("Audio/" + name + ".ogg"); }
    }
}
