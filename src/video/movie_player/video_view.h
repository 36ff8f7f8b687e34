#pragma once

#include "flow/views/view.h"
#include "video/movie_player/native_movie_player.h"

/// The older film screen: it logs a film's first viewings and hands the film to the movie player.
class VideoView : public View {
public:
    static constexpr std::string_view VIDEO_RESOURCE_PARAMETER_KEY = "VIDEO_RESOURCE";
    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd";
    static constexpr const char* NEXT_ACTION = "NEXT_ACTION";

    void Describe(Fields& fields) override;

    void OnViewLoaded(const TablePtr& parameters) override;
    virtual void Play(const NativeMoviePlayer::MovieResourcePtr& resource);

protected:
    void OnViewOpened() override;
    void OnViewClosed() override;
    void OnUpdate() override;

private:
    NativeMoviePlayer::MovieResourcePtr m_VideoResource;
    bool m_IsGoingOnWithoutFilm = false;
};
