using System.Collections;
using System.Linq;
using Pomari;

namespace Games {
    /// The child drags each piece to the picture that it belongs to. Until the first touch a hand shows how.
    public class DragToPlace : Game {
        const int RestingOrder = 2, CarriedOrder = 3;

        int piecesLeft;
        bool hasTouched;

        void OnCreate() {
            MoveTargetTouch drag = Get<MoveTargetTouch>();
            drag.Condition = piece => isOpen && piece.name.StartsWith("Piece");
            drag.MouseDownCallback = PickUp;
            drag.CheckCorrect = Judge;
            drag.MoveTargetPosition = (piece, place) => place.Child("Slot").position;
            drag.MoveTargetCompleteCallback = (piece, place) => Settle(piece, place);
            drag.MoveOriginCompleteCallback = PutDown;
        }

        protected override void BeginRound() {
            piecesLeft = table.Children().Count(card => card.name.StartsWith("Piece"));
            if (!hasTouched) StartRoutine(ShowHow(table.Child("Piece1")));
        }

        IEnumerator ShowHow(SceneObject piece) {
            SceneObject hand = Child("Hand");
            SceneObject place = table.Children().First(card => card.name.StartsWith("Place") && card.tag == piece.tag);
            yield return new Seconds(1.5f);
            while (!hasTouched) {
                hand.active = true;
                hand.position = piece.position;
                Tween.MoveTo(hand, place.Child("Slot").position, new TweenOptions { time = 1.2f, ease = EaseType.easeInOutSine });
                yield return new Seconds(1.8f);
            }
        }

        void PickUp(SceneObject piece) {
            hasTouched = true;
            Child("Hand").active = false;
            piece.Get<SpriteRenderer>().sortingOrder = CarriedOrder;
            piece.localScale = Vector3.One * 1.12f;
            Say(piece.tag);
        }

        void PutDown(SceneObject piece) {
            piece.Get<SpriteRenderer>().sortingOrder = RestingOrder;
            piece.localScale = Vector3.One;
        }

        bool Judge(SceneObject piece, SceneObject place) {
            if (piece.tag != place.tag) Encourage(place, "again");
            return piece.tag == place.tag;
        }

        void Settle(SceneObject piece, SceneObject place) {
            PutDown(piece);
            piece.Get<BoxCollider2D>().enabled = false;
            place.Get<BoxCollider2D>().enabled = false;
            place.Child("Tick").active = true;
            if (--piecesLeft == 0) Win(piece.tag);
            else Sound("chime");
        }
    }
}
