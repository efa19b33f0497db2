using System.Linq;
using Pomari;

namespace Games {
    /// The child hears a question and taps the card that answers it.
    public class ListenAndPick : Game {
        void OnFrame() {
            if (!isOpen || !Pointer.wasPressed) return;
            SceneObject card = Physics.ObjectAt(TouchUtil.GetCurrentPlatformClickPosition());
            if (card == null || card.parent != table) return;

            if (card.tag != round.answer) {
                Encourage(card, new[] { "again" }.Concat(round.question).ToArray());
                return;
            }
            foreach (SceneObject other in table.Children()) {
                if (other != card && other.name != "Question") Tween.FadeTo(other, 0.3f, new TweenOptions { time = 0.3f });
            }
            card.Child("Tick").active = true;
            Tween.ScaleTo(card, card.localScale * 1.15f, new TweenOptions { time = 0.6f, ease = EaseType.easeOutElastic });
            Win(card.tag);
        }
    }
}
