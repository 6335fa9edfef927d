// A decorative pulse for inviting buttons: some items breathe (scale up and
// back, forever) and an optional ring swells and fades out, over and over.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector3D>

class QGraphicsObject;
class QGraphicsScale;
class QSequentialAnimationGroup;

namespace verdelle {

class ButtonAnim final : public QObject {
  Q_OBJECT
 public:
  ButtonAnim(const QList<QGraphicsObject*>& breathTrans, QGraphicsObject* scaleTran, QObject* parent = nullptr);
  ~ButtonAnim() override;

  QVector3D scale0{1.0f, 1.0f, 1.0f};
  QVector3D scale1{1.1f, 1.2f, 1.0f};
  QVector3D scale2{1.2f, 1.5f, 1.0f};

  // Starts both chains, as the object starts.
  void Start();
  void Stop();

 private:
  void Apply(const QList<QPointer<QGraphicsScale>>& scales, const QVector3D& s);
  QList<QPointer<QGraphicsObject>> breathTrans_;
  QPointer<QGraphicsObject> scaleTran_;
  // Items delete their transformations when they go, hence the guarded pointers.
  QList<QPointer<QGraphicsScale>> breathScales_;
  QPointer<QGraphicsScale> ringScale_;
  QSequentialAnimationGroup* breath_ = nullptr;
  QSequentialAnimationGroup* pulse_ = nullptr;
};

}  // namespace verdelle
